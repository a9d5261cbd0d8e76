"""The shared art kit: colours, shapes, rendering and the writers of every asset format."""
